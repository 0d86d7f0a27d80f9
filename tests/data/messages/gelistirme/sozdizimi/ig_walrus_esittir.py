toplam = 0
adet = 0
while s = input("Sayı girin (bitirmek için q): ") != "q":
    try:
        toplam += int(s)
        adet += 1
    except ValueError:
        print(f"'{s}' bir sayı değil, atlandı.")
print(f"{adet} sayı girildi, toplam: {toplam}")
