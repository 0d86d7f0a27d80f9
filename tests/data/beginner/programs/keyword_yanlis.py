print("Merhaba", son="")
