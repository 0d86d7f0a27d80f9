yas = int(input("Yaşınız: "))
if yas < 13:
    print("Çocuk")
else: if yas < 18:
    print("Genç")
else:
    print("Yetişkin")
