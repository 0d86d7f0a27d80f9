import csv

with open("ogrenciler.csv") as dosya:
    for satir in csv.reader(dosya):
        print(satir)
