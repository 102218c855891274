#pragma once
// One painting function per instrument picture, each painting the whole 220 × 60 picture.

class QPainter;

namespace kanata::instgen {

void paintShakuhachi(QPainter& painter);
void paintShinobue(QPainter& painter);
void paintHichiriki(QPainter& painter);
void paintRyuteki(QPainter& painter);
void paintSho(QPainter& painter);

void paintShamisen(QPainter& painter);
void paintSanshin(QPainter& painter);
void paintKoto(QPainter& painter);
void paintKoto17(QPainter& painter);
void paintTaishogoto(QPainter& painter);
void paintBiwa(QPainter& painter);

void paintWadaiko(QPainter& painter);
void paintNarimono(QPainter& painter);

}  // namespace kanata::instgen
