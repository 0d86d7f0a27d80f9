print(“Merhaba”)
