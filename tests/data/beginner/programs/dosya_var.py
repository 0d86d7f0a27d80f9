import os

klasor = "/tmp"
os.mkdir(klasor)
