/*
 * Draws random names from fixed tables. The base class does the drawing and joining, and asks for
 * its tables through virtual accessors, which WorldNames answers with the static members of the
 * world class. A new world therefore needs only three tables and a class deriving from WorldNames.
 */
#include "game/enemies/bosses/names/BaseName.h"

#include "engine/random/Random.h"
#include "game/run/helpers/ExtentionMethods.h"

std::string BaseName::GetFirstName(int gender) {
  // Settles "either" as 0 or 1 first, so the checks below handle it like a fixed choice.
  if (gender == 2) gender = engine::Random::Range(0, 2);
  if (gender == 0) return ExtentionMethods::GetRandom(FirstNamesBoy());
  if (gender == 1) return ExtentionMethods::GetRandom(FirstNamesGirl());
  // With gender 3, GetFullName gives "Error" followed by a space and a normal last name.
  return "Error";
}

std::string BaseName::GetLastName() { return ExtentionMethods::GetRandom(LastNames()); }

std::string BaseName::GetFullName(int gender) {
  // Drawn in its own statement to fix the order of the two draws from the shared generator; within
  // one expression C++ leaves the order of the operands open.
  std::string first = GetFirstName(gender);
  return first + " " + GetLastName();
}

// Each table needs exactly ten entries: an eleventh doesn't compile, but a shorter list does and
// fills up with null pointers, which must not be made into a std::string.
const BaseName::Table PlainsNames::firstNamesBoy = {"Jean",    "Marceau", "Guillermo", "Amand",    "Aldric",
                                                    "Benjamin", "Severin", "Loic",      "Marcelin", "Raoul"};
const BaseName::Table PlainsNames::firstNamesGirl = {"Agnes", "Gertrude", "Bertrude", "Charlotte", "Chloe",
                                                     "Sacha", "Lola",     "Reine",    "Roseline",  "Zelie"};
const BaseName::Table PlainsNames::lastNames = {"Fleury",  "Labelle", "Reyer",  "Gagnier",   "Bonnet",
                                                "Herbert", "Sartre",  "Gardinier", "Pascal", "Clement"};

// BossNameData picks these for world 1.
const BaseName::Table DesertNames::firstNamesBoy = {"Aydin",   "Demir", "Murat", "Ali",  "Emre",
                                                    "Mustafa", "Ozan",  "Ayaz",  "Emin", "Altan"};
const BaseName::Table DesertNames::firstNamesGirl = {"Alara", "Ceylan", "Dilara", "Ayla",  "Ceren",
                                                     "Defne", "Emel",   "Asli",   "Beyza", "Ela"};
const BaseName::Table DesertNames::lastNames = {"Aga",   "Agha",  "Kaplan", "Akbas",  "Kilic",
                                                "Badem", "Asker", "Balik",  "Yilmaz", "Kaya"};

// BossNameData picks these for world 2.
const BaseName::Table FallNames::firstNamesBoy = {"Kenji", "Kaito", "Haruto", "Aoi",    "Arata",
                                                  "Akira", "Hikaru", "Aki",   "Kouhei", "Daisuke"};
const BaseName::Table FallNames::firstNamesGirl = {"Asuka", "Emi",   "Hana",   "Mai",    "Akane",
                                                   "Ayaka", "Himari", "Keiko", "Fumiko", "Rei"};
const BaseName::Table FallNames::lastNames = {"Nakamura", "Watanabe", "Yamaguchi", "Takahashi", "Yoshida",
                                              "Kimura",   "Kobayashi", "Hayashi",  "Sasaki",    "Sato"};
