renk = input("Trafik ışığı rengi: ")
if renk == "kırmızı":
    print("Dur")
elif renk == "sarı":
    print("Hazırlan")
elif renk == "yeşil":
    print("Geç")
else:
    print("Böyle bir renk yok: , renk)
