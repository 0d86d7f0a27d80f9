print("Merhaba)
