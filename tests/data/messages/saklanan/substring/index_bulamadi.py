metin = input("Bir cümle: ")
yer = metin.index("e")
print("İlk e harfi:", yer)
