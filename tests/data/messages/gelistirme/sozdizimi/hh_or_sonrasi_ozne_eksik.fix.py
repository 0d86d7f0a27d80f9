renk = input("Trafik ışığı ne renk? ")
if renk == "kırmızı" or renk == "sarı":
    print("Dur!")
else:
    print("Geçebilirsin.")
