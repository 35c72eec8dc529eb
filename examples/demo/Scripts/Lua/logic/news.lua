-- The update replaces this module: see Update/ in the demo's folder.
return {version = "1.0.0", text = "This is the game as it was packed."}
