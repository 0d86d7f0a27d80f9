print("Bugün hava 'güzel'")
