# CMake generated Testfile for 
# Source directory: /work/main/platform/data/tests
# Build directory: /work/main/build-data/data/tests
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/main/build-data/data/tests/pexum_data_tests[1]_include.cmake")
