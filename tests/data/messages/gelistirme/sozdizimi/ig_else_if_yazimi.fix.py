def sicaklik_yorumla(derece, sinir=25):
    if derece > sinir:
        return "sıcak"
    elif derece > 10:
        return "ılık"
    else:
        return "soğuk"

while True:
    try:
        d = int(input("Sıcaklık: "))
        break
    except ValueError:
        print("Tam sayı girin.")
print(f"Hava {sicaklik_yorumla(d)}.")
