print("Merhaba")
