import os

for ad in os.listdir(__file__):
    print(ad)
