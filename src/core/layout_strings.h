#pragma once
// The string-table numbers of the page layout's texts: values refused, a damaged section in a
// file, and the dialog's labels. The texts are in the string table with the others.

namespace kanata {

inline constexpr int kStrLayoutPaper = 670;
inline constexpr int kStrLayoutScale = 671;
inline constexpr int kStrLayoutMeasures = 672;
inline constexpr int kStrLayoutMargin = 673;
inline constexpr int kStrLayoutBreak = 674;
inline constexpr int kStrLayoutDamaged = 675;
inline constexpr int kStrLayoutDpi = 676;
inline constexpr int kStrLayoutTitle = 677;
inline constexpr int kStrLayoutPaperLabel = 678;
inline constexpr int kStrLayoutOrientation = 679;
inline constexpr int kStrLayoutFormOrientation = 680;
inline constexpr int kStrLayoutPortrait = 681;
inline constexpr int kStrLayoutLandscape = 682;
inline constexpr int kStrLayoutMarginLabel = 683;
inline constexpr int kStrLayoutScaleLabel = 684;
inline constexpr int kStrLayoutMeasuresLabel = 685;
inline constexpr int kStrLayoutAsManyAsFit = 686;
inline constexpr int kStrLayoutBandBreak = 687;
inline constexpr int kStrLayoutPageBreak = 688;

}  // namespace kanata
