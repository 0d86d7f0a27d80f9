şehirler = ["Ankara", "İstanbul", "Eskişehir"]
for şehir in şehirler:
    print(f"{şehir} {len(şehir)} harfli.")
