kayit = input("Ad ve yaşı 'ad,yaş' şeklinde girin: ")
parcalar = kayit.split(",")
ad = parcalar[0]
yas = int(parcalar[1])
print(f"{ad} gelecek yıl {yas + 1} yaşında olacak.")
