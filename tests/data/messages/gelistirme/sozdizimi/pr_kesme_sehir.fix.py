print("Ankara'nın nüfusu çok")
