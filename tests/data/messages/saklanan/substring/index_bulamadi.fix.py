metin = input("Bir cümle: ")
yer = metin.find("e")
print("İlk e harfi:", yer)
