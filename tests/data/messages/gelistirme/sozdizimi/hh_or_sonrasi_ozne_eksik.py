renk = input("Trafik ışığı ne renk? ")
if renk == "kırmızı" or == "sarı":
    print("Dur!")
else:
    print("Geçebilirsin.")
