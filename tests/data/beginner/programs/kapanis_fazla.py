print("merhaba"))
