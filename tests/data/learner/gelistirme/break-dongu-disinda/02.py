def sicaklik_yaz(derece):
    if derece < -273:
        print(derece, "geçerli bir sıcaklık değil, atlanıyor.")
        continue
    fahrenhayt = derece * 9 / 5 + 32
    print(derece, "°C =", fahrenhayt, "°F")


olcumler = [21, -300, 35, 0, -5]
for d in olcumler:
    sicaklik_yaz(d)
print("Ölçümler bitti.")
