kayit = input("Ad ve yaşı 'ad,yaş' şeklinde girin: ")
parcalar = kayit.split(",")
ad = parcalar[1]
yas = int(parcalar[0])
print(f"{ad} gelecek yıl {yas + 1} yaşında olacak.")
