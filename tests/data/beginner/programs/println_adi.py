println("Merhaba")
