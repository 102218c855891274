#pragma once
// The forms a track can be printed in, one per family that prints. Shamisen tracks have
// three: the 文化譜 rows, the 家庭式譜 columns and the columns of the other styles.

namespace kanata {

enum class PageForm {
  Shakuhachi,
  Shinobue,
  ShamisenBunka,
  ShamisenKateishiki,
  ShamisenOther,
  Koto,
  Taishogoto,
  Sanshin,
  Wadaiko,
  Narimono,
  Biwa,
  Hichiriki,
  Ryuteki,
  Sho,  // stays last: the tests count the forms by it
};

}  // namespace kanata
