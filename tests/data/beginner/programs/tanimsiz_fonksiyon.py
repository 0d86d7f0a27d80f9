yazdir("Merhaba")
