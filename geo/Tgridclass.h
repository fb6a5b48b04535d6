// Regular grid of heights whose cells may hold finer sub-grids (a tree of grids), and the handle that
// owns such a tree and designates one grid of it. The contour manager fills a grid, the tracer reads it.
#pragma once

#include <memory>
#include <vector>

namespace vx {

class TGrid {
public:
  using THeightRows = std::vector<std::vector<double>>;                  // nbX rows of nbY heights
  using TSubGridTable = std::vector<std::vector<std::unique_ptr<TGrid>>>;  // (nbX - 1) x (nbY - 1) cells

  TGrid();
  explicit TGrid(TGrid *owner);
  TGrid(int nbX, int nbY, TGrid *owner = nullptr);
  TGrid(int nbX, int nbY, double originX, double originY, double stepX, double stepY, TGrid *owner = nullptr);
  // rows: nbX pointers to rows of nbY heights.
  TGrid(int nbX, int nbY, double originX, double originY, double stepX, double stepY, const double *const *rows,
        TGrid *owner = nullptr);
  TGrid(const TGrid &) = delete;
  virtual ~TGrid();

  void InitGrid(TGrid *owner, bool circular, int nbX, int nbY, double originX, double originY, double stepX,
                double stepY);

  // A deep copy of the source's sizes, origin, steps, heights and sub-grids; owner and circular flag stay.
  // The source may lie anywhere, this grid's own tree included.
  TGrid &operator=(const TGrid &source);

  double getHeight(int i, int j) const { return FHeights[i][j]; }
  // Also sets the matching corner of every sub-grid of the cells around point (i, j).
  void setHeight(int i, int j, double height);

  int getnbX() const { return FNbX; }
  int getnbY() const { return FNbY; }
  void setnbX(int count);
  void setnbY(int count);
  double getstepX() const { return FStepX; }
  double getstepY() const { return FStepY; }
  void setstepX(double step);  // a step that is not positive is ignored
  void setstepY(double step);
  double getoriginX() const { return FOriginX; }
  double getoriginY() const { return FOriginY; }
  void setoriginX(double origin) { FOriginX = origin; }
  void setoriginY(double origin) { FOriginY = origin; }
  bool getIsCircular() const { return FIsCircular; }
  void setIsCircular(bool circular) { FIsCircular = circular; }
  TGrid *getOwner() const { return FOwner; }
  // The sub-grid of cell (i, j), or null when the cell has none or does not exist.
  TGrid *getSubGrid(int i, int j) const;
  bool HasSubGrids() const;

  // Puts a copy of g into cell (i, j), spread over the cell and with its corners set to the cell's.
  // Raises ERangeError when the cell does not exist or g has no point.
  void AddSubGrid(const TGrid &g, int i, int j);

  void UseHeightArray(const double *const *rows, int countX, int countY);
  void UseHeightArray(const double *flat, int countX, int countY);  // (i, j) at i * countY + j
  void UseHeightArray(std::vector<std::vector<double>> rows, int countX, int countY);

  void CopyHeights(const THeightRows &source, THeightRows &destination, int countX, int countY);
  void CopySubGrids(const TSubGridTable &source, TSubGridTable &destination, int countX, int countY);
  void EraseHeights(THeightRows &rows, int countX);
  void EraseSubGrids(TSubGridTable &table, int countX, int countY);
  void InitializeHeights(THeightRows &rows, int countX, int countY);
  void InitializeSubGrids(TSubGridTable &table, int countX, int countY);

private:
  void Resize(int nbX, int nbY);
  void AssignFrom(const TGrid &source);
  const TGrid *Top() const;

  int FNbX = 0;
  int FNbY = 0;
  double FStepX = 1.0;
  double FStepY = 1.0;
  THeightRows FHeights;
  TGrid *FOwner = nullptr;  // not owned
  TSubGridTable FSubGrids;
  bool FIsCircular = false;
  double FOriginX = 0.0;
  double FOriginY = 0.0;
};

class TGridClass {
public:
  TGridClass();
  TGridClass(const TGridClass &other);  // a new top grid copied from the other's current grid
  ~TGridClass();
  TGridClass &operator=(const TGridClass &other);

  TGrid *GetCurrentGrid() const { return CurrentGrid; }
  TGrid *operator->() const { return CurrentGrid; }
  TGrid &operator*() const { return *CurrentGrid; }

  bool UseOwnerGrid();
  bool UseSubGrid(int i, int j);
  void UseTopGrid();
  bool GetIsCircularGrid() const { return CurrentGrid->getIsCircular(); }
  void SetIsCircularGrid(bool circular) { CurrentGrid->setIsCircular(circular); }

  // Writes the current grid as a text picture ('.' above the threshold, '*' otherwise) to the diagnostic
  // file "c:\windows\desktop\Test_log.txt"; nothing happens when it cannot be created.
  void OutText(double threshold) const;

private:
  std::unique_ptr<TGrid> FTop;
  TGrid *CurrentGrid;  // inside FTop's tree
};

}  // namespace vx
