renk = input("Lamba hangi renk? ")
if renk == "kırmızı":
    print("Dur!")
elif renk == "sarı":
    print("Hazırlan.")
else:
    print("Geçebilirsin.")
