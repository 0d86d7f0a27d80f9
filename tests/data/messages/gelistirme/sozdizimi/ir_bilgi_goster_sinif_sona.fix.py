def bilgi_goster(sinif, ad, yas):
    print(f"{ad} ({yas} yaşında) - {sinif} sınıfı")

ogrenci = {"ad": input("Ad: "), "yas": int(input("Yaş: "))}
bilgi_goster("9-A", **ogrenci)
