satirlar = ["Ankara,06", "İzmir,35", "Bursa,16"]
with open("plakalar.txt", "w", encoding="utf-8") as f:
    for s in satirlar:
        f.write(s + "\n")
plakalar = {}
with open("plakalar.txt", encoding="utf-8") as f:
    for satir in f:
        sehir, kod = satir.strip().split(",")
        plakalar[sehir] = kod
print(plakalar)
print("İzmir plakası:", plakalar["İzmir"])
