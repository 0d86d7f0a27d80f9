ad = input("Adınız:", "Ali")
