#pragma once
// The ruler header: names the ruler's two text rows, "拍子：" above "テンポ：".

#include <QSize>
#include <QWidget>

namespace kanata {

class CkanataDoc;

class CkanataViewScaleHead : public QWidget {
  Q_OBJECT

 public:
  // Takes the document like every pane, though its two texts never change with it.
  explicit CkanataViewScaleHead(CkanataDoc& doc, QWidget* parent = nullptr);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace kanata
