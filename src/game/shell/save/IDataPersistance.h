#pragma once

namespace Base {

class SaveFile;

// A persistent object of the base scene. It reads its own members from the visit's record
// when the base loads and writes them back at every save; it never keeps the record.
class IDataPersistance {
 public:
  virtual ~IDataPersistance() = default;
  virtual void LoadData(const SaveFile& file) = 0;
  virtual void SaveData(SaveFile& file) = 0;
  // Load bucket 0..9, lower first.
  virtual int LoadIndex() const = 0;
};

}  // namespace Base

// Sets up a brand-new player's part of the base (instead of LoadData).
class INewGame {
 public:
  virtual ~INewGame() = default;
  virtual void NewGame() = 0;
};

// Catches up on the time the application spent in the background, from the record re-read
// when it returns.
class IOnInactive {
 public:
  virtual ~IOnInactive() = default;
  virtual void UpdateLoadedData(const Base::SaveFile& file) = 0;
};
