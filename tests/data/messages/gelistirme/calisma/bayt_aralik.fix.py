print(bytes([30]))
