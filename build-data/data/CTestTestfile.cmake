# CMake generated Testfile for 
# Source directory: /work/main/platform/data
# Build directory: /work/main/build-data/data
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("tests")
