yas = int(input("Yaşınız: "))
if yas < 13:
    print("Çocuk")
elif yas < 18:
    print("Genç")
else:
    print("Yetişkin")
