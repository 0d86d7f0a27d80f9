def bilgi_goster(sinif, ad, yas):
    print(f"{ad} ({yas} yaşında) - {sinif} sınıfı")

ogrenci = {"ad": input("Ad: "), "yas": int(input("Yaş: "))}
bilgi_goster(**ogrenci, "9-A")
