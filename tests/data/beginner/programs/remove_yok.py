hayvanlar = ["kedi", "köpek"]
hayvanlar.remove("kuş")
print(hayvanlar)
