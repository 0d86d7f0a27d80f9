renk = input("Renk: ")
if renk == "kırmızı":
    print("Dur")
elif renk == "yeşil":
    print("Geç")
else:
    print("Bekle")
