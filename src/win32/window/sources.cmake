# The overlay window and the panel's native controls, for the vantor_win32 library.
set(VANTOR_WIN32_WINDOW_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/frame_presenter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/key_preview.cpp
  ${CMAKE_CURRENT_LIST_DIR}/message_target.cpp
  ${CMAKE_CURRENT_LIST_DIR}/overlay_input.cpp
  ${CMAKE_CURRENT_LIST_DIR}/overlay_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/panel_font.cpp
  ${CMAKE_CURRENT_LIST_DIR}/panel_menu_host.cpp
  ${CMAKE_CURRENT_LIST_DIR}/timer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wide_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../controls/bevel_panel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../controls/check_box.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../controls/colour_swatch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../controls/control_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../controls/edit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../controls/label.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../window_factory.cpp)
