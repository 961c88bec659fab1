# Sources of the platform windows.
target_sources(kalven_ui PRIVATE
)
