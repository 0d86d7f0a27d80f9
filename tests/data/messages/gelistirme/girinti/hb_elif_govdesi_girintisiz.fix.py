renk = input("Trafik ışığı ne renk? ").lower()
if renk == "kırmızı":
    print("Dur!")
elif renk == "sarı":
    print("Hazırlan.")
else:
    print("Geç.")
