#!/usr/bin/python3
"""Contours the grids that `contour_bench --write-grids=DIR` wrote, with the reference library (contourpy,
serial algorithm, each cell split into four triangles around its centre as our tracing does), and prints
the best time of a few runs per grid, with the number of lines and points.

    /usr/bin/python3 bench/contour_reference.py DIR [repetitions]
"""
import pathlib
import sys
import time

import contourpy
import numpy


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    folder = pathlib.Path(sys.argv[1])
    repetitions = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    grids = sorted(folder.glob("*.npy"))
    if not grids:
        sys.exit(f"no grids in {folder}: run contour_bench --write-grids={folder} first")
    print(f"contourpy {contourpy.__version__}, serial, quad_as_tri, best of {repetitions}")
    for path in grids:
        z = numpy.load(path)
        levels = [float(line) for line in path.with_suffix(".levels").read_text().split()]
        best = None
        for _ in range(repetitions):
            start = time.perf_counter()
            generator = contourpy.contour_generator(z=z, name="serial", quad_as_tri=True)
            lines = [generator.lines(level) for level in levels]
            elapsed = time.perf_counter() - start
            best = elapsed if best is None else min(best, elapsed)
        count = sum(len(ls) for ls in lines)
        points = sum(len(line) for ls in lines for line in ls)
        print(f"{path.stem:12} {z.shape[0]}x{z.shape[1]} {len(levels):3} levels  {best * 1000:9.1f} ms"
              f"  lines={count} points={points}")


if __name__ == "__main__":
    main()
