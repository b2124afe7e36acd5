# Sourced by the build scripts: every build goes through ccache, shared by every checkout of the game
# (CI builds a fresh clone in a new folder each time, so paths are taken relative to the checkout and
# the folder's name is left out of the cache's keys). Gives the CMake flags in `cache_flags`.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
: "${CCACHE_MAXSIZE:=10G}"
export CCACHE_MAXSIZE
cache_flags=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
