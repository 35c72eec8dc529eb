return {version = "1.0.1", text = "This line came with the hot update."}
