# The update run (kavren UPDATE / CDUPDATE) and its counting rules.
target_sources(kavren_run PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/area_pass.cc
  ${CMAKE_CURRENT_LIST_DIR}/cache_replacement.cc
  ${CMAKE_CURRENT_LIST_DIR}/conference_pass.cc
  ${CMAKE_CURRENT_LIST_DIR}/file_list_count.cc
  ${CMAKE_CURRENT_LIST_DIR}/list_count_pool.cc
  ${CMAKE_CURRENT_LIST_DIR}/listing_count.cc
  ${CMAKE_CURRENT_LIST_DIR}/reference_fields.cc
  ${CMAKE_CURRENT_LIST_DIR}/update_console.cc
  ${CMAKE_CURRENT_LIST_DIR}/update_run.cc
)
find_package(Threads REQUIRED)
target_link_libraries(kavren_run PUBLIC Threads::Threads)
