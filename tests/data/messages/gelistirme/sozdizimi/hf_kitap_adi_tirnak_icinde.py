kitap = "Suç ve Ceza"
sayfa = 687
print("Okuduğun kitap: "Suç ve Ceza", yazarı Dostoyevski")
gunluk = int(input("Günde kaç sayfa okursun? "))
print("Bitirmen", sayfa // gunluk + 1, "gün sürer.")
