# CMake generated Testfile for 
# Source directory: /tmp/pexum-data-scratch
# Build directory: /work/main/build-data
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("data")
