def tanıt(ad, yaş):
    print(f"Benim adım {ad}, {yaş} yaşındayım.")

tanıt(ad="Deniz", yaş=14)
