def tanit(ad, yas=18, sehir="Ankara"):
    print(f"Adım {ad}, {yas} yaşındayım.")
    print(f"{sehir} şehrinde yaşıyorum.")

tanit("Elif", 15, "İzmir")
tanit("Can")
