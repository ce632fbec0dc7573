// The compile that makes the tests' precompiled headers (tests/CMakeLists.txt).
