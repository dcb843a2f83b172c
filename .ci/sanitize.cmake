# SPDX-License-Identifier: GPL-3.0-or-later
# Included into the project (CMAKE_PROJECT_INCLUDE) by CI's sanitizer build, its slowest step on
# a small machine. The build is a unity build (CMAKE_UNITY_BUILD), a few sources per target, but
# for the window's library, whose files keep helpers of one name in their anonymous namespaces:
# it compiles file by file.
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL tabulo_ci_sanitize_targets)
function(tabulo_ci_sanitize_targets)
  set_target_properties(tabulo_ui PROPERTIES UNITY_BUILD OFF)
endfunction()
